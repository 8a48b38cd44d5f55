#pragma once

/// How a sweep is paid, handed to the sweep result screen with the sweep so that it
/// charges by that kind when the reward is claimed.
enum class SweepsPayTP { Ticket = 0, Physical = 1, Video = 2, Diamond = 3 };
