#pragma once
// Finding a window's child by object name in a test. A missing child fails the running
// test at the caller's line; the test goes on with a stand-in object (never deleted) so
// that one renamed widget fails one test instead of ending the whole executable.
#include <QObject>
#include <QString>
#include <QtTest>

#include <source_location>
#include <type_traits>

template <typename T>
T* Child(const QObject& parent, const QString& name,
         const std::source_location where = std::source_location::current()) {
    if (T* child = parent.findChild<T*>(name))
        return child;
    const QByteArray message = "no child " + name.toUtf8() + " of type " + T::staticMetaObject.className();
    QTest::qFail(message.constData(), where.file_name(), static_cast<int>(where.line()));
    if constexpr (std::is_default_constructible_v<T>)
        return new T;
    else
        qFatal("%s", message.constData());  // nothing to stand in: this executable ends here
}
