/*
 * Passes the sign-in calls straight to PlayerStatic and keeps no state itself.
 */
#include "game/services/SignupUtils.h"

#include "game/state/PlayerStatic.h"

int SignupUtils::GetSignupDays() {
    return PlayerStatic::GetSignupDays();
}
bool SignupUtils::Signup() {
    return PlayerStatic::Signup();
}
bool SignupUtils::CanSignup() {
    return PlayerStatic::CanSignup();
}
