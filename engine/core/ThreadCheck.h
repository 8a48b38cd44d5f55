#pragma once

namespace engine {

/// Marks the calling thread as the main thread (the app and each test do it once).
void BindMainThread();
bool IsMainThread();
/// Scene objects, assets and UI are main-thread only; debug builds check it.
void AssertMainThread();

}  // namespace engine
