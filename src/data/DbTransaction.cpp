#include "DbTransaction.h"

DbTransaction::DbTransaction(QSqlDatabase db)
    : m_db(std::move(db))
{
    m_active = m_db.isOpen() && m_db.transaction();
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
