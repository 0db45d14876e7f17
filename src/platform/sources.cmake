set(JH_PLATFORM_SOURCES platform/Platform.cpp)
