// Takes away the superuser's power over files while it lives, so that a permission stops the
// test as it stops everyone else; for anyone else it does nothing.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace tarvex::test {

class AsAnOrdinaryUser {
  public:
    AsAnOrdinaryUser() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_) {
            EXPECT_EQ(::seteuid(kNobody), 0);
        }
    }
    ~AsAnOrdinaryUser() {
        if (wasRoot_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    AsAnOrdinaryUser(const AsAnOrdinaryUser&) = delete;
    AsAnOrdinaryUser& operator=(const AsAnOrdinaryUser&) = delete;

    static constexpr uid_t kNobody = 65534;

  private:
    bool wasRoot_;
};

}  // namespace tarvex::test
