// The main HUD: the current world's coins and map coins, the first task of the chain with its
// progress and reward button, the order button with its timer and ready tip, and the
// hold-to-speed-up button fed by a power gauge. Coin rewards fly to the coin counter from here
// and are credited to the current world when the burst ends.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Events/EvtArg.h"
#include "Framework/UI/UIObject.h"
#include "engine/core/Routine.h"
#include "game/panels/CurrencyType.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

class BaseTask;
class MainPanelCom;
class WorldModel;

class MainPanel : public Kestrel::UIObject {
public:
    // The gauge is full at this many game seconds of speed-up.
    static constexpr float kFullPower = 60;
    static constexpr float kSpeedUpScale = 3;
    // The speed button's size while sped up.
    static constexpr float kPressedScale = 0.9f;
    static constexpr int kCoinCount = 15;
    // Real seconds between two coins of a burst, and from the last coin to the credit.
    static constexpr float kCoinGapSeconds = 0.02f;
    static constexpr float kCreditDelaySeconds = 0.6f;

    void Init() override;
    // Binds the HUD to `world` (the one whose coins it shows): fills it and starts listening.
    void Init(WorldModel* world);

    // Flies a burst of coins from the world position `startPos` (UI space for a widget's
    // position) to the coin counter and adds `num` coins to the current world when it ends,
    // about 0.9 s later in real time. Coins still in flight when the HUD closes are credited
    // then, so a reward is never lost.
    void ShowMoney(const glm::vec3& startPos, double num);
    // ShowMoney on the open HUD, or, with no HUD open (tests, tools), `num` coins added to the
    // current world at once.
    static void FlyCoinsOrCredit(const glm::vec3& startPos, double num);

    // The order timer's text.
    void RefreshOrderTime(const std::string& time);
    void CreateObjEffect(CurrencyType type, const glm::vec3& pos, double num,
                         engine::SceneObject* baseobj, engine::Transform* tragetTra,
                         bool isOnlyBlow);
    // One coin of a burst: the burst-only variant shrinks away where it lands, the other flies on
    // to `tragetTra`.
    void CreateCoinAnim(int index, CurrencyType type, const glm::vec3& pos,
                        engine::SceneObject* baseobj);
    void CreateCoinAnim(int index, CurrencyType type, const glm::vec3& pos,
                        engine::SceneObject* baseobj, engine::Transform* tragetTra);

    void CloseBtnCB() override;
    // The base close, then every listener InitEvent added; coins in flight are credited.
    void Close() override;

    void OrderBtnCB();
    void TaskBtnCB();
    void TaskRewardBtnCB();
    // -1 pressed, 0 held (every frame), 1 released.
    void SpeedUpBtnCB(int state);
    void SpeedUp(bool on);

    void RefreshCoin(const EvtArgs& args);
    void RefreshOrderState(const EvtArgs& args);
    void SetTask(const EvtArgs& args);
    // args[0]: the id of the task that changed.
    void RefreshTask(const EvtArgs& args);
    void RefreshPowerProgress();
    // Every frame: refills the gauge at time scale exactly 1, follows the order timer, and
    // shows the order button's warehouses-full tip while no box has anywhere to go.
    void OnUpdate();

    // Coins of bursts that have not been credited yet.
    double PendingCoins() const;
    // What the coin counter shows.
    std::string CoinText() const;
    bool IsSpeedUp() const { return speedUp_; }
    // True when the screen box of `halfSize` pixels around `center` (pixels, origin top left)
    // meets one of the HUD's shown buttons: floor texts there would sit under them.
    bool CoversScreenBox(const glm::vec2& center, const glm::vec2& halfSize) const;

    MainPanelCom* m_panel = nullptr;
    WorldModel* worldModel = nullptr;
    float Power = kFullPower;
    BaseTask* task = nullptr;

private:
    void InitData();
    void InitEvent();
    void RemoveEvents();
    void RefreshTaskTip();
    // Every warehouse full, on the floor (boxes on their way count) or, without one, by the model.
    static bool WarehousesFull();
    engine::Routine CoinBurst(std::uint64_t burst, CurrencyType type, glm::vec3 pos,
                              engine::SceneObject* baseobj, engine::Transform* tragetTra,
                              bool isOnlyBlow);
    engine::SceneObject* SpawnCoin(const glm::vec3& pos, engine::SceneObject* baseobj,
                                   glm::vec3& start);
    // Credits the burst's coins unless they were credited already; false then.
    bool Credit(std::uint64_t burst);

    bool bound_ = false;
    bool speedUp_ = false;
    bool warehousesFull_ = false;
    // The HUD's buttons, found once when the panel is made.
    std::vector<engine::RectTransform*> buttons_;
    std::string shownOrderTime_;
    std::uint64_t nextBurst_ = 1;
    std::vector<std::pair<std::uint64_t, double>> pending_;
    // The look of a burst (angles, spread) draws from its own source, so that showing coins
    // does not change what the seeded game draws next.
    std::minstd_rand looks_{20231};
};
