#pragma once

/// The three kinds of counter task.
enum class TaskFuncTP { DayTask = 0, MainTask = 1, BonusTask = 2 };
