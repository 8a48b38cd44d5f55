#pragma once

class CharacterActionControl;

/// Books a dead enemy for the statistics, the achievements, the pool tasks and the
/// battle's kill count, under battle kind `killCode`; 0 books nothing.
void BookEnemyKill(const CharacterActionControl& enemy, int killCode);
