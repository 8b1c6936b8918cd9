// A badge on a button that toggles its own badge on each click, for trying badges out in a
// template: {"type": "RedPointTestCom", "path": "...", "redPointGo": "..."} on a Button.
#pragma once

#include "game/ui/RedPointCom.h"

class RedPointTestCom : public RedPointCom {
public:
    static void RegisterContentType();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};
