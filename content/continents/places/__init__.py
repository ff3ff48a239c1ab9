"""One module for each continent, with a function `build` that returns its Land."""
