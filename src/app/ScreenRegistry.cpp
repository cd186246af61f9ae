/*
 * Keeps the registered screen types and the live instances of long-lived screens in one
 * function-local static registry. add replaces a type of the same name or appends it, and instance
 * creates a long-lived screen once and records when. forCommand hands out a new object for a
 * per-use type each time. destroyAll deletes instances newest first and empties both the instance
 * table and the order list.
 */
#include "ScreenRegistry.h"

namespace {
struct Registry
{
    QList<ScreenType> types;
    // Guarded pointers: an instance deleted elsewhere reads back as null, so instance creates it
    // again.
    QHash<QString, QPointer<QObject>> instances;
    QList<QString> creationOrder;
};

Registry &registry()
{
    static Registry r;
    return r;
}
}

void ScreenRegistry::add(const ScreenType &type)
{
    Registry &r = registry();
    for (ScreenType &t : r.types) {
        if (t.name == type.name) {
            t = type;
            return;
        }
    }
    r.types.append(type);
}

const ScreenType *ScreenRegistry::find(const QString &name)
{
    for (const ScreenType &t : registry().types)
        if (t.name == name)
            return &t;
    return nullptr;
}

QObject *ScreenRegistry::existing(const QString &name)
{
    return registry().instances.value(name);
}

QObject *ScreenRegistry::instance(const QString &name)
{
    Registry &r = registry();
    if (QObject *o = r.instances.value(name))
        return o;
    const ScreenType *type = find(name);
    // Per-use types and types without a create function never get a stored instance.
    if (!type || !type->create || type->life != ScreenLife::LongLived)
        return nullptr;
    QObject *created = type->create();
    r.instances.insert(name, created);
    r.creationOrder.append(name);
    return created;
}

QObject *ScreenRegistry::forCommand(const QString &name)
{
    const ScreenType *type = find(name);
    if (!type || !type->create)
        return nullptr;
    if (type->life == ScreenLife::PerUse)
        return type->create();
    return instance(name);
}

void ScreenRegistry::destroyAll()
{
    Registry &r = registry();
    // Newest first, so a screen never outlives what it was created after.
    for (auto it = r.creationOrder.crbegin(); it != r.creationOrder.crend(); ++it)
        delete r.instances.value(*it).data();
    r.instances.clear();
    r.creationOrder.clear();
}
