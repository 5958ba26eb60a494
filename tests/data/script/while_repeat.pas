var i: Integer;
begin
  i := 0;
  while i < 3 do i := i + 1;
  PrintI(i);
  repeat
    i := i - 1;
    if i = 1 then continue;
    PrintI(i)
  until i <= 0;
  while True do begin
    i := i + 1;
    if i > 5 then break
  end;
  PrintI(i);
end.
// expect: 3
// expect: 2
// expect: 0
// expect: 6
