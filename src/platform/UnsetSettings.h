#pragma once

/// The addresses and codes of the maker's services, the store's key and the web time source
/// are empty in a build that does not set them, which is this game's normal state without a
/// network: a start says so once, as information for the log, rather than as a fault on
/// each request.
namespace UnsetSettings {

/// One info line for each of them that is empty. Call once at start.
void Note();

}  // namespace UnsetSettings
