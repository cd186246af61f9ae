#pragma once

#include <QSqlDatabase>

// Writes that belong together (a result row and the selfinfo update of one hand-in) in one
// transaction: begun on construction with the write lock taken (BEGIN IMMEDIATE, waiting up to the
// connection's busy time-out for another writer), rolled back on destruction unless commit()
// succeeded. When active() is false nothing must be written: the transaction did not start.
//
//     DbTransaction t(dm->pupilDb);
//     ... pupilQuery.append(); ...; post(); ...
//     t.commit();
class DbTransaction
{
public:
    explicit DbTransaction(QSqlDatabase db);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;

    bool active() const { return m_active; }
    // False (and rolled back) when the database refuses the commit.
    bool commit();
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_active = false;
};
