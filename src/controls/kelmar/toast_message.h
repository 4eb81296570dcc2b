#pragma once

#include "controls/toast.h"
#include "core/singleton.h"

namespace Kelmar {

/// The Kelmar toast shows messages as they are given.
class ToastMessage : public Singleton<ToastMessage, controls::Toast> {};

}  // namespace Kelmar
