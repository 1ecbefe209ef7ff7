/*
 * Opens two sessions on one book and runs each desk's round on its own thread. Every race makes a
 * fresh barrier for two, so neither save starts until both desks are ready.
 */
#include "support/TwoDesks.h"

#include "common/db/DbError.h"
#include "support/Fixtures.h"

#include <barrier>
#include <thread>

namespace kevra::test {

TwoDesks::TwoDesks(const QString &book)
{
    for (Session &desk : m_desks) {
        desk.Kevraconn.open(book, testPassword());
        desk.fillLoginRecord(1, 1);
    }
}

TwoDesks::~TwoDesks()
{
    for (Session &desk : m_desks)
        desk.Kevraconn.close();
}

std::pair<QString, QString> TwoDesks::race(const DeskRound &first, const DeskRound &second)
{
    std::barrier sync(2);
    const auto run = [&sync](Session &desk, const DeskRound &round, QString &outcome) {
        bool released = false;
        const auto release = [&] {
            // Set before the wait, so a DbError thrown by the save itself finds the flag true and
            // the desk does not arrive at the barrier a second time.
            released = true;
            sync.arrive_and_wait();
        };
        try {
            outcome = round(desk.posting(), release);
        } catch (const db::DbError &e) {
            outcome = QStringLiteral("failed: ") + e.message();
        }
        // A desk that stopped before its save must not leave the other waiting.
        if (!released)
            sync.arrive_and_drop();
    };
    QString a, b;
    std::thread one([&] { run(m_desks[0], first, a); });
    std::thread two([&] { run(m_desks[1], second, b); });
    one.join();
    two.join();
    return {a, b};
}

} // namespace kevra::test
