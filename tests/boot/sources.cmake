jh_test_suite(jh_tests_boot LIBS jh_game SOURCES
  boot/AudioTest.cpp
  boot/BootTest.cpp
  boot/ComponentsTest.cpp
  boot/DialogTest.cpp
  boot/UtilsTest.cpp
)
