#pragma once
// What a call of the DOS view that gives a value returns: the value, or the error that kept it
// from being made (a DosError, or a HostError where the host's own words are wanted: the record
// file, and the host calls inside the DOS view). A call that gives no value returns its error
// alone, kOk or an empty HostError when it worked.
#include <utility>
#include <variant>

#include "msdos/dos_error.h"

namespace msdos {

template <class T, class Error = DosError>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : v_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return v_.index() == 0; }
    T& operator*() & { return std::get<0>(v_); }
    const T& operator*() const& { return std::get<0>(v_); }
    T&& operator*() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }

    // The value, or `other` for a caller to whom a failure means no more than that.
    T value_or(T other) const& { return *this ? std::get<0>(v_) : std::move(other); }
    T value_or(T other) && { return *this ? std::get<0>(std::move(v_)) : std::move(other); }

    // The error; only for a result without a value.
    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

}  // namespace msdos
