// The saved tutorial record: whether the introduction has been finished.
#pragma once

#include "Framework/Save/SaveCodec.h"

class TutorialInfo : public BaseSaveInfo {
public:
    bool hasFinishNewTutorial = false;

    void InitDefault() override { hasFinishNewTutorial = false; }
    SAVE_FIELDS(hasFinishNewTutorial)
};
