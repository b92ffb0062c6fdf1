file(WRITE ${WORK}/x "")
