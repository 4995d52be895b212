# The boards that are played to their end.
play_board(alphabet)
play_board(matching)
play_board(aquarium)
play_board(bedroom)
play_board(bathroom)
play_board(hall)
play_board(toyroom)
play_board(kitchen)
