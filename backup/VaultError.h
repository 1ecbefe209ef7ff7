// VaultError: why a back-up, restore or compact step failed, in words fit for the user's message
// box. Data-layer failures arrive as db::DbError and are reported in the engine's own words.
#pragma once

#include <QString>
#include <stdexcept>

namespace kevra::vault {

class VaultError : public std::runtime_error {
public:
    explicit VaultError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace kevra::vault
