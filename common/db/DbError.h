// DbError: the one error type of the data layer. It carries SQLite's own message and result
// code, so a screen can report the failure ("Cannot Save") in the engine's words.
#pragma once

#include <QString>
#include <stdexcept>

namespace kevra::db {

class DbError : public std::runtime_error {
public:
    DbError(int code, const QString &message)
        : std::runtime_error(message.toStdString()), m_code(code), m_message(message) {}
    int code() const { return m_code; }
    QString message() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

} // namespace kevra::db
