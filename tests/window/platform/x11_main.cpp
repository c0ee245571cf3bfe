#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <string>

// GoogleTest main on an X server of the test's own: Xvfb on the first free display, which it
// names through -displayfd, ended when the tests are done.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return EXIT_FAILURE;
  const pid_t server = fork();
  if (server == 0) {
    close(pipeFds[0]);
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
           "640x480x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  std::string display;
  char c = 0;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
    display += c;
  close(pipeFds[0]);
  if (display.empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    waitpid(server, nullptr, 0);
    return EXIT_FAILURE;
  }
  qputenv("DISPLAY", QByteArray(":") + QByteArray::fromStdString(display));
  qputenv("QT_QPA_PLATFORM", "xcb");
  int result = EXIT_FAILURE;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  return result;
}
