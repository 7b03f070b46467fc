/*
 * Exception keeps its text in Message and hands it out through what(), so a catch of
 * std::exception sees the same text; EZeroDivide, EInvalidOp and EOverflow share EMathError, and
 * the file kinds share EStreamError, so one handler can catch a whole family.
 */
#pragma once
// The class library's exception kinds, each with the library's own English texts.
#include <stdexcept>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    std::string Message;
};

class EConvertError : public Exception { using Exception::Exception; };
class EMathError : public Exception { using Exception::Exception; };
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
// "Cannot focus a disabled or invisible window"
class EInvalidOperation : public Exception { using Exception::Exception; };
class EInOutError : public Exception { using Exception::Exception; };
class EStreamError : public Exception { using Exception::Exception; };
// "Cannot create file %s"
class EFCreateError : public EStreamError {
public:
    // The path follows the fixed text directly, with no quotes, unlike EFOpenError.
    explicit EFCreateError(const std::string& path) : EStreamError("Cannot create file " + path) {}
};
// "Cannot open file \"%s\". <reason>"
class EFOpenError : public EStreamError {
public:
    // Example: path a.bmp and reason Access denied give Cannot open file "a.bmp". Access denied
    EFOpenError(const std::string& path, const std::string& reason)
        : EStreamError("Cannot open file \"" + path + "\". " + reason) {}
};
class EInvalidGraphic : public Exception { using Exception::Exception; };
