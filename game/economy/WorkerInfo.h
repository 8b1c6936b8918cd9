// Saved state of one tree-worker group: its level and head count (both row indexes).
#pragma once

#include "Framework/Save/SaveCodec.h"

class WorkerInfo : public BaseSaveInfo {
public:
    int LV = 0;
    int Num = 0;

    SAVE_FIELDS(LV, Num)

    void InitDefault() override {
        LV = 1;
        Num = 0;
    }
    void SetNum(int num) { Num = num; }
};
