// The introduction tutorial: a callback step and three text screens on the tutorial panel.
#pragma once

class TutorialMgr {
public:
    // Reports the start to analytics, opens the tutorial panel and plays the introduction; the
    // panel closes itself after the last tap.
    static void AddNewTutorial();
    static void DoSomething() {}
    static void OnFinishNewTutorial();
};
