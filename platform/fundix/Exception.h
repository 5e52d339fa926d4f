// Exceptions that carry a catalogue message. There is one exception type per message class, so a
// handler can catch one error exactly, or all of them as `IMsgIDException` or `std::exception`.
#pragma once

#include <exception>
#include <string>

#include <boost/exception/exception.hpp>

#include "fundix/Boost.h"
#include "fundix/Export.h"
#include "fundix/Message.h"

namespace fundix::core::except {

class FUNDIX_EXPORT IException : public zqboost::exception_detail::clone_base,
                                 public zqboost::exception {
 public:
  ~IException() override;

  /// The error's identifier and a sentence that says what went wrong.
  virtual const char* what() const noexcept;

 protected:
  void setText(std::string text) noexcept { m_text = std::move(text); }

 private:
  std::string m_text;
};

class FUNDIX_EXPORT IUserException : public IException {
 public:
  virtual std::string convert_str(const std::u16string& text) const;
  virtual std::u16string convert_str(const std::string& text) const;
  /// `what()` in UTF-16.
  virtual std::u16string ToUstringImpl() const;
};

class FUNDIX_EXPORT IMsgIDException : public IUserException {
 public:
  /// The catalogue, ":" and the key.
  virtual std::string GetID() const = 0;
  /// The sentence, without the identifier.
  virtual std::u16string GetUnicodeMessageTxt() const;
  virtual const msg::BaseMsgID& GetBaseMsgIDObj() const = 0;

  std::string get_error_id(const msg::BaseMsgID& message) const;

 protected:
  IMsgIDException(const msg::BaseMsgID& message, std::string_view sentence);
};

/// `Message` derives from `msg::BaseMsgID` and has its wording in a static `kSentence`.
template <class Message, class StandardBase = std::exception, class = void>
class FUNDIX_EXPORT Exception : public IMsgIDException, public StandardBase {
 public:
  explicit Exception(const Message& message)
      : IMsgIDException(message, Message::kSentence),
        m_message(message),
        m_id(get_error_id(message)) {}

  const clone_base* clone() const override { return new Exception(*this); }
  [[noreturn]] void rethrow() const override { throw *this; }
  const char* what() const noexcept override { return IException::what(); }
  std::string GetID() const override { return m_id; }
  const msg::BaseMsgID& GetBaseMsgIDObj() const override { return m_message; }

 private:
  Message m_message;
  std::string m_id;
};

}  // namespace fundix::core::except
