# Files of src/skins (paths relative to src/).
# Skin stands: the shop stand and the toggle stand with their borrowed truck models, their
# installer, and the shop they sell through (the purchases by name).
list(APPEND JH_GAME_SOURCES
  skins/SkinStand.cpp
  skins/SkinOffer.cpp
  skins/SkinOfferStates.cpp
  skins/DefaultSkinOffer.cpp
  skins/SkinShop.cpp
  skins/SkinsInstaller.cpp
  skins/SkinsComponents.cpp
)
