// The introduction tutorial: a callback step and three text screens on the tutorial panel.
#pragma once

class TutorialMgr {
public:
    // Reports the start to analytics, opens the tutorial panel and plays the introduction; the
    // panel hides itself after the last tap.
    static void AddNewTutorial();
    static void DoSomething() {}
    // Stores the introduction as finished and closes (hides) the tutorial panel.
    static void OnFinishNewTutorial();
};
