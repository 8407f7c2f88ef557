#pragma once

#include <exception>
#include <string>

// The base of every error the program raises; the message is UTF-8 text.
class Exception : public std::exception {
public:
    explicit Exception(std::string Message) : message_(std::move(Message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A silent abort: the central error reporting drops it without a word.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};
