/*
 * Capitalises each message before the base toast shows it.
 */
#pragma once

#include <cctype>

#include "controls/toast.h"
#include "core/singleton.h"

namespace Plovik {

/// The Plovik toast speaks in capitals.
class ToastMessage : public Singleton<ToastMessage, controls::Toast> {
 public:
  void SendToastMessage(std::string message) override {
    // toupper is undefined for negative values other than EOF, which a signed char can hold, hence
    // the unsigned step.
    for (char& letter : message) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Toast::SendToastMessage(std::move(message));
  }
};

}  // namespace Plovik
