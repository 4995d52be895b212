# The boards that are played to their end.
