#include "vcl/RegularFile.h"

#include "vcl/testing/ScriptedUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(RegularFile, ARegularFileReadsBlockingAndIsClosedOnExec)
{
    TestEnvironment env;
    env.WriteFile("route.trasa", "abc");
    TRegularFile file(env.Dir() + "/route.trasa");
    ASSERT_TRUE(file.IsOpen());
    // The opening is non-blocking only until the file is known to be regular.
    const int flags = ::fcntl(file.Handle(), F_GETFL);
    ASSERT_GE(flags, 0);
    EXPECT_EQ(flags & O_NONBLOCK, 0);
    EXPECT_EQ(flags & O_ACCMODE, O_RDONLY);
    EXPECT_NE(::fcntl(file.Handle(), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(file.ReadRest(), std::optional<std::string>("abc"));
}

TEST(RegularFile, ATerminalNamedAsAFileIsRefusedAndNeverBecomesTheControllingTerminal)
{
    // A session leader without a controlling terminal takes the first terminal it
    // opens, unless the opening says otherwise. The child is such a leader.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setsid() < 0)
            ::_exit(10);
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            ::_exit(11);
        const char* slave = ::ptsname(master);
        if (!slave)
            ::_exit(12);
        TRegularFile file(slave);
        if (file.IsOpen())
            ::_exit(13);
        // With no controlling terminal, the process's own terminal cannot be opened.
        const int tty = ::open("/dev/tty", O_RDONLY | O_NOCTTY);
        ::_exit(tty < 0 ? 0 : 14);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 setsid, 11 pty, 12 ptsname, 13 opened, 14 terminal taken";
}
