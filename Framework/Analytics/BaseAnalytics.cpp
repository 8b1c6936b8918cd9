/*
 * Turns game milestones into generic events: the named methods call the virtual Event overloads,
 * so a back end need only override those two to receive them.
 */
#include "Framework/Analytics/BaseAnalytics.h"

void BaseAnalytics::AchievedLevel(const std::string& l) {
    Event("Level", l);
}
void BaseAnalytics::Purchased(const std::string& money, const std::string& id) {
    Event("Purchased", id + "_" + money);
}
void BaseAnalytics::Rate(const std::string& star) {
    Event("Rate", star);
}
void BaseAnalytics::ShowRate() {
    Event("ShowRate");
}
void BaseAnalytics::TutorialBegin() {
    Event("TutorialBegin");
}
void BaseAnalytics::TutorialFinish() {
    Event("TutorialFinish");
}
