// An error that escapes an event unwinds through Qt's event delivery, whose
// frames are passed without their clean-up: the QPointer guards Qt held on
// the objects the event reached never let go, so those objects' guard
// blocks outlive them. `KeepGuardBlocksOutOfLeakReport` marks the guard
// blocks of the named objects as knowingly kept; any other block stays
// reported.
#pragma once

#include <QObject>
#include <QSharedPointer>

#include <initializer_list>

#include "support/LeakChecking.h"

namespace varnel::test {

inline void KeepGuardBlocksOutOfLeakReport(std::initializer_list<const QObject*> objects) {
#ifdef VARNEL_LEAK_CHECKED
  for (const QObject* object : objects) {
    // Takes the object's guard block (made when the object was first
    // guarded) with a reference of its own, and gives the reference back.
    auto* block = QtSharedPointer::ExternalRefCountData::getAndRef(object);
    __lsan_ignore_object(block);
    if (!block->weakref.deref()) delete block;
  }
#else
  (void)objects;
#endif
}

}  // namespace varnel::test
