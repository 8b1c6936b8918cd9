// The states of a customer order; the order panel shows the child named after the state.
#pragma once

#include <string_view>

enum class OrderState : int {
    Default = 0,
    Rejection = 1,
    Accept = 2,
    Completion = 3,
};

inline std::string_view OrderStateName(OrderState state) {
    switch (state) {
        case OrderState::Default:
            return "Default";
        case OrderState::Rejection:
            return "Rejection";
        case OrderState::Accept:
            return "Accept";
        case OrderState::Completion:
            return "Completion";
    }
    return {};
}
