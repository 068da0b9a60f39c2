#pragma once

namespace Quarrow {

/// Binds every save record of the game to its store, in a fixed order: the chapter's records to the Default save,
/// the shared ones to the Global save.
void RegisterSaveRecords();

} // namespace Quarrow
