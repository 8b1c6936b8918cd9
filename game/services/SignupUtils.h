// The daily sign-in record, for analytics parameters and the game.
#pragma once

class SignupUtils {
public:
    static int GetSignupDays();
    static bool Signup();
    static bool CanSignup();
};
