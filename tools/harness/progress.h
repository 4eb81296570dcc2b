#pragma once

namespace harness {

/// Marks the tutorials and offers of a first visit as seen, except those whose preference is set already.
void SkipFirstVisit();

/// Saves what a long-time player would have: the tutorials seen, every item owned, and money to spare. It counts from
/// the next scene load, and needs a scene with the upgrade data, such as the start screen.
void SaveFullProgress();

}  // namespace harness
