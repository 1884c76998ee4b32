// This test program started again as a child that runs one named test: the
// child runs it whatever share of the tests its parent was given.
#pragma once

#include <QProcessEnvironment>

namespace qeb {

inline QProcessEnvironment KindUmgebung() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  return env;
}

}  // namespace qeb
