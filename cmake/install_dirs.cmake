# Where the install puts the program and its media, relative to the prefix. The program finds
# its media from its own folder by the same relative path (data_folder.cpp), so the two can
# only change together, here. A Debian game goes in games/, its data under share/games/.
set(KOL_BIN_DIR games)
set(KOL_DATA_DIR share/games/kolmurska)
cmake_path(RELATIVE_PATH KOL_DATA_DIR BASE_DIRECTORY ${KOL_BIN_DIR} OUTPUT_VARIABLE KOL_DATA_FROM_PROGRAM)
