/*
 * Asks processGroupOrphaned() in forked processes, because a session or group made for the test
 * must not become the runner's own. orphanedIn() builds the wanted family and brings the answer
 * back as an exit status, 1 for orphaned and 0 for not. Higher statuses mean that the setup
 * failed.
 */
#include "tui/driver/process_group.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Group { newSession, newGroup };

// Asks in a child that first makes its group, or in a grandchild that shares
// that group with its parent.
bool orphanedIn(Group group, bool grandchild) {
    const pid_t child = fork();
    if (child == 0) {
        // setsid() fails for a group leader, which a freshly forked child is not. Status 2 keeps a
        // failed call apart from both answers.
        if (group == Group::newSession ? setsid() < 0 : setpgid(0, 0) != 0) _exit(2);
        if (grandchild) {
            const pid_t inner = fork();
            if (inner == 0) _exit(processGroupOrphaned() ? 1 : 0);
            int status = 0;
            waitpid(inner, &status, 0);
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 3);
        }
        _exit(processGroupOrphaned() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(ProcessGroupTest, AGroupIsOrphanedWhenNoAncestorInItHasAParentElsewhereInTheSession) {
    EXPECT_TRUE(orphanedIn(Group::newSession, false)) << "the session's leader";
    EXPECT_TRUE(orphanedIn(Group::newSession, true)) << "under a leader without a shell";
    EXPECT_FALSE(orphanedIn(Group::newGroup, false)) << "a job of the parent's";
    EXPECT_FALSE(orphanedIn(Group::newGroup, true)) << "inside a job of the grandparent's";
}

}  // namespace
