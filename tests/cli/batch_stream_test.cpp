// The batch solve as a pipe stage: each answer must come out while the
// input is still being written, not when it ends.
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string puzzles[] = {
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179",
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
};
const std::string solutions[] = {
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
    "468931527751624839392578461134756298289413675675289314846192753513867942927345186",
};

class BatchStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]);
            execl(SUDOKU_CLI, SUDOKU_CLI, "solve", "-", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toTool = in[1];
        fromTool = out[0];
    }
    void TearDown() override
    {
        if (toTool >= 0)
            close(toTool);
        close(fromTool);
        int status = 0;
        if (child > 0)
            waitpid(child, &status, 0);
    }
    void send(const std::string &line)
    {
        const std::string text = line + "\n";
        ASSERT_EQ(write(toTool, text.data(), text.size()), ssize_t(text.size()));
    }
    // one line of output, waiting at most 10 s for it
    std::string receive()
    {
        std::string line;
        char ch = 0;
        while (true) {
            pollfd p{fromTool, POLLIN, 0};
            if (poll(&p, 1, 10000) != 1)
                return "(no answer while the input is open) " + line;
            if (read(fromTool, &ch, 1) != 1 || ch == '\n')
                return line;
            line += ch;
        }
    }

    pid_t child = -1;
    int toTool = -1, fromTool = -1;
};

TEST_F(BatchStreamTest, EachAnswerComesBeforeTheNextLineIsWritten)
{
    for (int i = 0; i < 2; ++i) {
        send(puzzles[i]);
        EXPECT_EQ(receive(), solutions[i]);
    }
    send("# a comment and a bad line do not hold the answers back");
    send("not a puzzle");
    send(puzzles[0]);
    EXPECT_EQ(receive(), solutions[0]);
    close(toTool);
    toTool = -1;
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    child = -1;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << "a bad line gives status 2 at the end";
}

} // namespace
