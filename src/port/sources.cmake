# Files of src/port (paths relative to src/).
# The port's container yard: positions, containers, cranes, layout switches, their installer.
list(APPEND JH_GAME_SOURCES
  port/Container.cpp
  port/ContainerPosition.cpp
  port/MoveRequest.cpp
  port/Crane.cpp
  port/CraneStates.cpp
  port/LayoutSwitcher.cpp
  port/CranesController.cpp
  port/PortInstaller.cpp
  port/PortComponents.cpp
)
