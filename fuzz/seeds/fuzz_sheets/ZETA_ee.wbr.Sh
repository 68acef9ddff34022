HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 3102

<html><head><title>ZETA earnings estimates</title></head><body>
<h2>ZETA Earn<wbr>ings</h2>
<table width=100%>
<tr><td colspan=7><b>Earn<wbr>ings Gro<wbr>wth</b></td></tr>
<tr><th></th><th>ZETA</th><th>Indu<wbr>stry</th><th>Sec<wbr>tor</th><th>S&amp;P 500</th><th>P/E (ttm)</th><th>PEG (5 yr)</th></tr>
<tr><td>Last Year<br>Cur<wbr>rent Year<br>Next Year</td><td>-11.11%<br>14.04%<br>39.85%</td><td>57.03%<br>14.34%<br>26.33%</td><td>52.96%<br>-16.42%<br>35.36%</td><td>24.95%<br>-15.76%<br>35.75%</td><td>27.80<br>30.50<br>11.32</td><td>2.42<br>1.91<br>0.43</td></tr>
</table>
<table width=100%>
<tr><td colspan=6><b>Earn<wbr>ings His<wbr>tory</b></td></tr>
<tr><th></th><th>Dec 2022</th><th>Mar 2023</th><th>Jun 2023</th><th>Sep 2023</th><th>Dec 2023</th></tr>
<tr><td>EPS Est<br>EPS Act<wbr>ual<br>Diffe<wbr>rence<br>Surp<wbr>rise %</td><td>1.73<br>1.78<br>0.05<br>2.89%</td><td>2.74<br>3.01<br>0.27<br>9.85%</td><td>1.53<br>1.50<br>-0.03<br>-1.96%</td><td>0.88<br>1.04<br>0.16<br>18.18%</td><td>2.67<br>2.75<br>0.08<br>2.99%</td></tr>
</table>
<table width=100%>
<tr><td colspan=5><b>Earn<wbr>ings Esti<wbr>mates &amp; Recomme<wbr>ndations</b></td></tr>
<tr><th></th><th>Cur<wbr>rent Qtr (Mar 2024)</th><th>Next Qtr (Jun 2024)</th><th>Cur<wbr>rent Year (Dec 2024)</th><th>Next Year (Dec 2025)</th></tr>
<tr><td>Earn<wbr>ings Esti<wbr>mates<br><table><tr><td>Avg. Esti<wbr>mate</td></tr><tr><td>No. of Anal<wbr>ysts</td></tr><tr><td>Low Esti<wbr>mate</td></tr><tr><td>High Esti<wbr>mate</td></tr><tr><td>Year Ago EPS</td></tr><tr><td>Gro<wbr>wth Est.</td></tr></table></td><td>0.13<br>7<br>0.12<br>0.16<br>0.14<br>-7.14%</td><td>1.07<br>11<br>1.03<br>1.14<br>0.82<br>30.48%</td><td>2.68<br>21<br>2.48<br>2.84<br>2.14<br>25.23%</td><td>2.64<br>9<br>2.52<br>2.84<br>2.50<br>5.60%</td></tr>
<tr><td>Cons<wbr>ensus EPS Trend<table><tr><td>Cur<wbr>rent Esti<wbr>mate</td></tr><tr><td>7 Days Ago</td></tr><tr><td>30 Days Ago</td></tr><tr><td>60 Days Ago</td></tr><tr><td>90 Days Ago</td></tr></table></td><td>0.13<br>0.15<br>0.13<br>0.11<br>0.13</td><td>1.07<br>1.07<br>1.05<br>1.06<br>1.07</td><td>2.68<br>2.76<br>2.68<br>2.60<br>2.56</td><td>2.64<br>2.56<br>2.48<br>2.40<br>2.32</td></tr>
</table>
<table border=1>
<tr><td>Recomme<wbr>ndation Tre<wbr>nds</td><td>Cur<wbr>rent Month</td><td>Last Month</td><td>Two Mon<wbr>ths Ago</td><td>Three Mon<wbr>ths Ago</td></tr>
<tr><td>Str<wbr>ong Buy</td><td>5</td><td>7</td><td>1</td><td>7</td></tr>
<tr><td>Buy</td><td>6</td><td>0</td><td>7</td><td>12</td></tr>
<tr><td>Hold</td><td>1</td><td>10</td><td>5</td><td>8</td></tr>
<tr><td>Underp<wbr>erform</td><td>12</td><td>5</td><td>12</td><td>3</td></tr>
<tr><td>Sell</td><td>0</td><td>5</td><td>12</td><td>9</td></tr>
</table>
<p>Esti<wbr>mates are the ave<wbr>rage of the anal<wbr>ysts who cover ZETA. Fig<wbr>ures are per share and in US dol<wbr>lars; a surp<wbr>rise is the diffe<wbr>rence bet<wbr>ween the repo<wbr>rted and the expe<wbr>cted res<wbr>ult, as a share of the expe<wbr>cted res<wbr>ult. Past res<wbr>ults are no pro<wbr>mise of what is to come.</p>
</body></html>
