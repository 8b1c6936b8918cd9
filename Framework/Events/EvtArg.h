// One dynamically typed event argument (int, double, bool or a model reference) and the list type.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/InlineVector.h"

class EvtArg {
public:
    EvtArg(std::int32_t value) : kind_(Kind::Int), int_(value) {}
    EvtArg(double value) : kind_(Kind::Double), double_(value) {}
    EvtArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    // A reference to a model, typed by the pointer's static type: pass a BaseAreaModel* where
    // listeners read Model<BaseAreaModel>(), not a pointer to a derived class.
    template <class T>
    EvtArg(T* model) : kind_(Kind::Model), model_(model), modelType_(typeid(T)) {}

    // The typed getters throw std::runtime_error when the argument holds another kind.
    std::int32_t Int() const {
        Expect(Kind::Int);
        return int_;
    }
    double Double() const {
        Expect(Kind::Double);
        return double_;
    }
    bool Bool() const {
        Expect(Kind::Bool);
        return bool_;
    }
    template <class T>
    T* Model() const {
        Expect(Kind::Model);
        if (modelType_ != std::type_index(typeid(T))) {
            throw std::runtime_error(std::string("event argument is a model of type ") +
                                     modelType_.name() + ", not " + typeid(T).name());
        }
        return static_cast<T*>(const_cast<void*>(model_));
    }

    bool IsInt() const { return kind_ == Kind::Int; }
    bool IsDouble() const { return kind_ == Kind::Double; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsModel() const { return kind_ == Kind::Model; }

private:
    enum class Kind { Int, Double, Bool, Model };

    static const char* KindName(Kind kind) {
        switch (kind) {
            case Kind::Int:
                return "an int";
            case Kind::Double:
                return "a double";
            case Kind::Bool:
                return "a bool";
            case Kind::Model:
                return "a model";
        }
        return "?";
    }

    void Expect(Kind wanted) const {
        if (kind_ != wanted) {
            throw std::runtime_error(std::string("event argument is ") + KindName(kind_) +
                                     ", not " + KindName(wanted));
        }
    }

    Kind kind_;
    std::int32_t int_ = 0;
    double double_ = 0.0;
    bool bool_ = false;
    const void* model_ = nullptr;
    std::type_index modelType_ = std::type_index(typeid(void));
};

// Events carry up to four arguments, held inline so a dispatch never allocates.
using EvtArgs = engine::InlineVector<EvtArg, 4>;
