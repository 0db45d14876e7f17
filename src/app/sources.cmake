set(JH_APP_SOURCES app/main.cpp)
