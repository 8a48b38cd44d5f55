#pragma once

/// The pass timing a repeated check reads (see `SelectRepeatSkillAction`).
struct SelectRepeatTiming {
    template <class Self, class IO>
    static void TimingFields(Self& self, IO& io) {
        io("CheckCount", self.CheckCount);
        io("CheckSpaceTime", self.CheckSpaceTime);
        io("CheckAllTime", self.CheckAllTime);
    }

    /// 1: one pass; 2 or more: that many; 0 or less: until stopped.
    int CheckCount = 1;
    float CheckSpaceTime = 0;
    /// Read from the data; nothing uses it.
    float CheckAllTime = 0;
};
