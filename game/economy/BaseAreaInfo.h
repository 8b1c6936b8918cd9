// Saved state of one machine area: evolution rank, salary level and time level.
#pragma once

#include "Framework/Save/SaveCodec.h"

class BaseAreaInfo : public BaseSaveInfo {
public:
    int Rank = 0;
    int SalaryLV = 0;
    int TimeLV = 0;

    SAVE_FIELDS(Rank, SalaryLV, TimeLV)

    // Levels 1, rank 0. The first-run layout builds entries without it (levels 0).
    void InitDefault() override {
        TimeLV = 1;
        Rank = 0;
        SalaryLV = 1;
    }
    void SetRank(int rank) { Rank = rank; }
};
