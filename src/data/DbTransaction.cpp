#include "DbTransaction.h"

#include <QSqlQuery>

DbTransaction::DbTransaction(QSqlDatabase db)
    : m_db(std::move(db))
{
    if (!m_db.isOpen())
        return;
    // The write lock is taken at once: a deferred transaction that reads first and then writes
    // fails at once ("database is locked") when another copy is writing, whatever the time-out;
    // an immediate one waits for the other writer.
    QSqlQuery begin(m_db);
    m_active = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

DbTransaction::~DbTransaction()
{
    rollback();
}

bool DbTransaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    if (m_db.commit())
        return true;
    m_db.rollback();
    return false;
}

void DbTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_db.rollback();
}
