"""One module for each continent. Each has a `CLIMATE` and a function `build` that returns a Land."""
