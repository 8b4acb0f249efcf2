#pragma once

#include <exception>
#include <string>

#include "framework/foundation/core/String.h"

// The root of every error that framework and game raise or catch.
class Exception : public std::exception {
 public:
  // `inner` is the error that led to this one: std::current_exception() inside a handler.
  explicit Exception(const String& message = "", std::exception_ptr inner = nullptr);

  virtual const char* TypeName() const { return "Exception"; }
  // "TypeName: message", followed by the inner error's text.
  virtual String ToString() const;

  const String& Message() const { return message_; }
  const std::exception_ptr& InnerException() const { return inner_; }
  // The text of the inner error; absent without one.
  String InnerText() const;
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  String message_;
  std::string what_;
  std::exception_ptr inner_;
};

// The message of an error, without its type: an Exception's own, or what() of any other.
String MessageOf(const std::exception& error);

// Declares a kind of error that adds nothing to its base but a name.
#define DECLARE_ERROR(Kind, Base)                           \
  class Kind : public Base {                                \
   public:                                                  \
    using Base::Base;                                       \
    const char* TypeName() const override { return #Kind; } \
  }

DECLARE_ERROR(NullReferenceException, Exception);
DECLARE_ERROR(IndexOutOfRangeException, Exception);
DECLARE_ERROR(ArgumentException, Exception);
DECLARE_ERROR(ArgumentNullException, ArgumentException);
DECLARE_ERROR(ArgumentOutOfRangeException, ArgumentException);
DECLARE_ERROR(KeyNotFoundException, Exception);
DECLARE_ERROR(InvalidCastException, Exception);
DECLARE_ERROR(InvalidOperationException, Exception);
DECLARE_ERROR(NotSupportedException, Exception);
DECLARE_ERROR(NotImplementedException, Exception);
DECLARE_ERROR(FormatException, Exception);
DECLARE_ERROR(ArithmeticException, Exception);
DECLARE_ERROR(OverflowException, ArithmeticException);
DECLARE_ERROR(ThreadInterruptedException, Exception);
DECLARE_ERROR(IOException, Exception);
DECLARE_ERROR(EOFException, IOException);
DECLARE_ERROR(FileNotFoundException, IOException);

// Unwinds a worker thread at shutdown. It is no Exception, so that no handler swallows it.
struct ThreadExit {};
