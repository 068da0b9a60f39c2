#pragma once

#include "services/account/ALMessageBox.h"

#include <glm/glm.hpp>

enum class TipMessageBoxState { INIT_EFFECT = 0, QUIT_EFFECT = 1, CLOSE = 2 };

/// The welcome tip after a login: it slides in from `startPos` to `targetPos`, stays `showTime` seconds, slides
/// back and closes itself.
class TipMessageBox : public FennicGameService::UserLogin::ALMessageBox {
public:
    static constexpr const char* BoxName = "TipMessageBox";

    float showTime = 2;
    float closeTime = 2;
    /// How far it moves in one frame, whatever the frame lasted.
    float speed = 5;
    glm::vec3 startPos{0};
    glm::vec3 targetPos{0};
    double endShowtTime = 0;
    double endCloseTime = 0;
    TipMessageBoxState state = TipMessageBoxState::INIT_EFFECT;
    std::string nickName;

    static void Open(bool closeCurrent, const OrlimGame::WindowKit::ScreenArgs& args);

    void SetStartPos();
    void SetTargetPos();
    void ReStartPos();
    void ReTargetPos();

    static void Describe(Engine::TypeBuilder<TipMessageBox>& type);

protected:
    void OnShowIng(const OrlimGame::WindowKit::ScreenArgs& args) override;
    void OnShowed() override;
    void Update() override;

private:
    void MoveTowards(const glm::vec3& to);
    static double Now();
};

inline auto DescribeEnum(TipMessageBoxState) {
    return std::array{std::pair{"INIT_EFFECT", TipMessageBoxState::INIT_EFFECT},
                      std::pair{"QUIT_EFFECT", TipMessageBoxState::QUIT_EFFECT},
                      std::pair{"CLOSE", TipMessageBoxState::CLOSE}};
}
